// Career statistics of the shipped players before the first season, built season by season from
// each player's role, quality and years.
#pragma once

#include "league/MainClass.h"
#include "tools/shipdata/Variation.h"

namespace shipdata {

// What a player is on his team now.
enum class Role { kStarter, kRotation, kBackup, kDepth };

struct CareerOutline {
    int position = 0;
    int seasons = 0;  // seasons played before the first season (PlayerRecord int 9 as shipped)
    Role role = Role::kDepth;
    double quality = 0;           // 0 (a fringe player) .. 1 (the best of the league)
    int firstStartingSeason = 0;  // 1..seasons: the season he took a starting place; 0 never
    int lastStartingSeason = 0;   // the last season he started in (a former starter now backs up)
    bool returner = false;        // returns punts and kickoffs
};

// Draws with a few shapes on top of the tool's number stream.
class Dice {
public:
    explicit Dice(Variation& v) : v_(v) {}
    double Uniform(double lo, double hi);
    int Range(int lo, int hi) { return v_.Range(lo, hi); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    // A whole number whose mean is `mean`: its floor, plus one with the chance of the fraction.
    int Round(double mean);
    // Roughly normal: the mean plus about `spread` either way (the sum of three uniform draws).
    double Bell(double mean, double spread);

private:
    Variation& v_;
};

// Fills ints 48-90 of the record from the outline (the high-part ints 53, 61, 66 and 88 hold the
// high words of their totals, as the file stores them).
void BuildCareer(const CareerOutline& outline, Dice& dice, PlayerRecord& p);

}  // namespace shipdata
