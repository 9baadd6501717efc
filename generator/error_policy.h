#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "weather_db/error.h"

namespace weathergen {

/// The run's error policy. Strict at first: an error leaves the run as an exception. Once switched
/// lenient, a failing operation is skipped, its target keeps its value and `last_error` takes the
/// error's number. Procedures without error handling of their own (`Call`) end at their first error,
/// which then counts as one failing operation of their caller.
class ErrorPolicy {
 public:
  bool lenient() const { return lenient_; }
  std::int32_t last_error() const { return last_error_; }

  /// Lenient for the rest of the run; clears `last_error`.
  void SwitchLenient() {
    lenient_ = true;
    last_error_ = 0;
  }

  /// One operation: an assignment with all computed for it. Returns whether it completed.
  template <class Operation>
  bool Op(Operation&& operation) {
    if (!catching()) {
      std::forward<Operation>(operation)();
      return true;
    }
    try {
      std::forward<Operation>(operation)();
      return true;
    } catch (const WeatherError& error) {
      last_error_ = error.number();
      return false;
    }
  }

  /// One operation that starts by reading column `position` of the source's current row and
  /// hands the value to `assign`. Where the mode skips a failure, a read that cannot succeed fails
  /// the operation without raising its error: empty lookups are frequent, and raising an error
  /// costs more than the rest of a day's step.
  template <class Source, class Assignment>
  bool Read(const Source& source, std::size_t position, Assignment&& assign) {
    if (catching()) {
      if (const std::int32_t number = source.FieldError(position); number != 0) {
        last_error_ = number;
        return false;
      }
    }
    return Op([&] { std::forward<Assignment>(assign)(source.Field(position)); });
  }

  /// A condition test; one that fails under the lenient mode goes on as if it held.
  template <class Condition>
  bool Test(Condition&& condition) {
    bool holds = true;
    Op([&] { holds = std::forward<Condition>(condition)(); });
    return holds;
  }

  /// A call of a procedure with no error handling of its own: inside it every operation runs
  /// unguarded, so its first error ends it and is handled here, as one operation.
  template <class Procedure>
  bool Call(Procedure&& procedure) {
    const bool guarded = catching();
    Unguarded scope(*this);
    if (!guarded) {
      std::forward<Procedure>(procedure)();
      return true;
    }
    try {
      std::forward<Procedure>(procedure)();
      return true;
    } catch (const WeatherError& error) {
      last_error_ = error.number();
      return false;
    }
  }

  /// Runs a procedure that reports its own errors by its result, whatever the mode: `last_error`
  /// is cleared, then takes the number of the error that stops it; returns `last_error`.
  template <class Procedure>
  std::int32_t Catching(Procedure&& procedure) {
    Unguarded scope(*this);
    last_error_ = 0;
    try {
      std::forward<Procedure>(procedure)();
    } catch (const WeatherError& error) {
      last_error_ = error.number();
    }
    return last_error_;
  }

 private:
  struct Unguarded {
    explicit Unguarded(ErrorPolicy& policy) : policy(policy) { ++policy.unguarded_depth_; }
    ~Unguarded() { --policy.unguarded_depth_; }
    ErrorPolicy& policy;
  };

  bool catching() const { return lenient_ && unguarded_depth_ == 0; }

  bool lenient_ = false;
  std::int32_t last_error_ = 0;
  int unguarded_depth_ = 0;
};

}  // namespace weathergen
