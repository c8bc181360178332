// The line protocol of zib-playtest: one command in, one line of JSON out.
#pragma once

#include "playtest/Playtest.h"

namespace zib {

std::string Answer(Playtest& game, const std::string& commandLine);

}  // namespace zib
