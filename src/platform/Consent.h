// The player's data-privacy consent, and the region whose rules apply to it.
#pragma once

namespace zib {

class Consent {
 public:
  enum class Status { Unknown, Granted, Revoked };
  enum class Region { Unknown, Eea, Other };

  virtual ~Consent() = default;

  virtual Status GetStatus() const = 0;
  virtual void SetStatus(Status status) = 0;
  virtual Region GetRegion() const = 0;
};

}  // namespace zib
