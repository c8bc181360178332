/*
 * Pops the panel in when shown; closing hides it before `closed` is raised, so a handler can open
 * it again.
 */
#include "engine/ui/Dialog.h"

#include "engine/Engine.h"
#include "engine/ui/Kit.h"

namespace zib {

void Dialog::OnEnable() {
  PopIn(*panel);
  GetEngine().audio.Play("Ui/pop");
}

void Dialog::Close() {
  GetObject().Hide();
  closed.Raise();
}

}  // namespace zib
