// The two-letter code of the machine's country, from its time zone or else its locale; empty when unsure.
#pragma once

#include <string>

namespace zib {

std::string SystemCountry();

}  // namespace zib
