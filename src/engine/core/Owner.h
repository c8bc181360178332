// Something whose end others can notice: handles, connections, timed calls and tweens all watch one.
#pragma once

#include <memory>

namespace zib {

class Owner {
 public:
  class Watch {
   public:
    Watch() = default;
    Watch(const Owner& owner) : alive(owner.alive) {}

    explicit operator bool() const { return alive && *alive; }
    bool Is(const Owner& owner) const { return alive == owner.alive; }

   private:
    std::shared_ptr<const bool> alive;
  };

  Owner() = default;
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  bool IsAlive() const { return *alive; }

 protected:
  ~Owner() { End(); }

  void End() { *alive = false; }
  void Restart() {
    End();
    alive = std::make_shared<bool>(true);
  }

 private:
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// An owner kept as a member, for what must be able to end before its holder does.
class Lease final : public Owner {
 public:
  void Revoke() { Restart(); }
};

}  // namespace zib
