#pragma once
// The engine reports its progress through this observer, one method per notification.  The
// defaults do nothing, so a run with no display attached (tests, benchmarks, batch use) pays
// only for the calls.
namespace engine {

class ProgressDisplay {
 public:
  virtual ~ProgressDisplay() = default;
  virtual void dayStarted(int dayPass) { (void)dayPass; }
  virtual void phaseStarted(int phase) { (void)phase; }
  virtual void eventsFound(int count) { (void)count; }
  virtual void limitReached() {}
  virtual void constituentDone(int k) { (void)k; }
  virtual void heightDone(double z) { (void)z; }
  virtual void slopeTermDone(double c) { (void)c; }
  virtual void searchStarted() {}
  virtual void runFinished() {}
};

}  // namespace engine
