// CLeagueLogic: the names of the injury types.
#include <array>
#include <string_view>

#include "league/LeagueLogic.h"

namespace {

// Types 1-10 last 1-3 weeks, 11-20 4-6, 21-30 7-12, 31-40 13-20 and 41-50 21-45.
constexpr std::array<std::string_view, 50> kInjuryNames = {
    "Sprained Knee",
    "Broken Finger",
    "Broken Nose",
    "Hyperextended Elbow",
    "Turf Toe",
    "Deep Thigh Bruise",
    "Bruised Shoulder",
    "Sprained Ankle",
    "Bruised Ribcage",
    "Concussion",
    "Broken Hand",
    "Hyperextended Knee",
    "Stretched Knee Ligament",
    "Pulled Groin",
    "Dislocated Shoulder",
    "Broken Foot",
    "Sprained Neck",
    "Shoulder Tendonitis",
    "Bruised Sternum",
    "Hip Pointer",
    "Broken Jaw",
    "Broken Arm",
    "Dislocated Elbow",
    "Dislocated Knee",
    "Broken Ribs",
    "Sprained Back",
    "Broken Wrist",
    "Torn Calf Muscle",
    "Torn Thumb Ligament",
    "Arthroscopic Knee Surgery",
    "Broken Fibula",
    "Broken Tibia",
    "Stretched Triceps Muscle",
    "Broken Ankle",
    "Severe Hamstring Pull",
    "Shoulder Surgery",
    "Torn Biceps Muscle",
    "Elbow Ligament Surgery",
    "Torn Knee Cartilage",
    "Tobacco Withdrawal Syndrome",
    "Torn Knee Ligament",
    "Compound Leg Fracture",
    "Torn Rotator Cuff",
    "Reconstructive Knee Surgery",
    "Torn Achilles Tendon",
    "Back Surgery",
    "Repetitive Concussion Syndrome",
    "ACL Damage to the Knee",
    "Post-Combat Stress Syndrome",
    "Severe Depression",
};

}  // namespace

// The type is one-based: 1 gives the first name of the table and 50 the last. A type outside 1-50,
// such as 0 or 51, returns at once and leaves name holding whatever the caller put in it, so a
// caller that needs a blank must clear it first.
void CLeagueLogic::GetInjuryName(int type, std::string& name) const {
    if (type < 1 || type > static_cast<int>(kInjuryNames.size())) return;
    // The minus one maps the one-based type to the array index; the check above keeps that index
    // within 0-49, so the unchecked lookup stays inside the table.
    name = kInjuryNames[static_cast<std::size_t>(type - 1)];
}
