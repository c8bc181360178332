// The arithmetic quiz's classroom: the equation on the blackboard, and the answers on the player's desk.
#pragma once

namespace zib {

struct MiniGame;

void BuildSchoolClassroom(MiniGame& game);

}  // namespace zib
