// A wheel's notches gathered from its deltas: 120 a notch, positive away
// from the user, as both toolkits report them. A wheel with fine steps (a
// touchpad, a free-spinning wheel) sends parts of a notch; they add up, and
// a delta of several notches is that many. Both grids step their current row
// once per notch.
#pragma once

namespace lexivane {

class WheelNotches {
  public:
    static constexpr int Notch = 120;

    // Adds a delta and returns the whole notches gathered (positive away
    // from the user), keeping the rest for the next delta.
    int Add(int delta) {
        Gathered += delta;
        const int notches = Gathered / Notch;
        Gathered -= notches * Notch;
        return notches;
    }

  private:
    int Gathered = 0;
};

}  // namespace lexivane
