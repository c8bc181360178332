// How far a run of the race or the escape has come.
#pragma once

namespace zib {

enum class GameState { Prepare, Playing, GameOver };

}  // namespace zib
