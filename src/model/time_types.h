#pragma once
#include <compare>
#include <iosfwd>

namespace tindlow {

// The three kinds of seconds the program counts, as types that do not mix: a moment where a
// length of time or a time of day is meant (or the other way round) does not compile. Each
// holds the plain double it replaces and computes with it exactly as before; a number becomes
// any of them implicitly, so literals and computed values enter where they are meant.

// What the three share: the seconds, made from a number, compared only with their own kind.
template <class Kind>
struct SecondsOf {
    double seconds = 0.0;
    constexpr SecondsOf() = default;
    constexpr SecondsOf(double value) : seconds(value) {}  // NOLINT(google-explicit-constructor)
    friend constexpr bool operator==(Kind a, Kind b) { return a.seconds == b.seconds; }
    friend constexpr std::partial_ordering operator<=>(Kind a, Kind b) {
        return a.seconds <=> b.seconds;
    }
};

// A length of time in seconds: a remind period, the time between two moments.
struct Duration : SecondsOf<Duration> {
    using SecondsOf::SecondsOf;
    friend constexpr Duration operator+(Duration a, Duration b) { return a.seconds + b.seconds; }
    friend constexpr Duration operator-(Duration a, Duration b) { return a.seconds - b.seconds; }
    constexpr Duration operator-() const { return -seconds; }
    friend constexpr Duration operator*(double factor, Duration d) { return factor * d.seconds; }
    friend constexpr Duration operator/(Duration d, double divisor) { return d.seconds / divisor; }
};

// A time of day: seconds after midnight.
struct TimeOfDay : SecondsOf<TimeOfDay> {
    using SecondsOf::SecondsOf;
    constexpr Duration sinceMidnight() const { return seconds; }
};

// A moment: program seconds, day number * 86400 + seconds after midnight. Event times, the times
// of the next check and of the last reminder, and the clock's now are all moments.
struct Moment : SecondsOf<Moment> {
    using SecondsOf::SecondsOf;
    friend constexpr Moment operator+(Moment at, Duration length) {
        return at.seconds + length.seconds;
    }
    friend constexpr Moment operator-(Moment at, Duration length) {
        return at.seconds - length.seconds;
    }
    friend constexpr Duration operator-(Moment later, Moment earlier) {
        return later.seconds - earlier.seconds;
    }
};

// Written as their number of seconds, for diagnostics.
std::ostream& operator<<(std::ostream& out, Duration length);
std::ostream& operator<<(std::ostream& out, TimeOfDay time);
std::ostream& operator<<(std::ostream& out, Moment at);

}  // namespace tindlow
