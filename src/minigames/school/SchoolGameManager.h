// The arithmetic quiz: asks ever harder questions against the time bar, and judges the answers.
#pragma once

#include "minigames/frame/GamePet.h"
#include "minigames/parts/TimeBar.h"
#include "minigames/school/SchoolBoard.h"

namespace zib {

struct SchoolTuning {
  explicit SchoolTuning(const Data& file)
      : timeTotalGame(file["timeTotalGame"].Int(1)),
        pointsPerLevel(file["pointsPerLevel"].Int(1)),
        penalty(file["penalty"].Positive()) {}

  // The time bar's pace. From 10 on, a right answer fills the bar; below, it gives nothing back.
  int timeTotalGame;
  int pointsPerLevel;
  // The share of the bar that a wrong answer costs.
  float penalty;
};

class SchoolGameManager : public Component {
 public:
  SchoolGameManager(MiniGame& game, const SchoolTuning& tuning, SchoolBoard board, TimeBar& timeBar,
                    GamePet& pet, Object& tuto)
      : game(game), tuning(tuning), board(std::move(board)), timeBar(timeBar), pet(pet), tuto(tuto) {}

 private:
  void OnStart() override;
  void Ask();
  void OnClicked(std::size_t answer);
  void GoodAnswer();
  void BadAnswer(std::size_t answer);
  Routine GoodAnswerAnim();

  MiniGame& game;
  SchoolTuning tuning;
  SchoolBoard board;
  TimeBar& timeBar;
  GamePet& pet;
  // Points at the first question's answer.
  Handle<Object> tuto;
  int level = 1;
  Question question;
  Riddle riddle;
};

}  // namespace zib
