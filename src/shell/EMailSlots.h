// The view's two e-mail slots and a computer GM's pending trade offer, with the texts' limits.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Characters a slot's texts can hold (their fixed buffers less the terminating zero).
inline constexpr std::size_t kEMailNameChars = 79;     // to, from
inline constexpr std::size_t kEMailSubjectChars = 79;  // subject
inline constexpr std::size_t kEMailBodyChars = 3999;   // body, lines ending in "\r\n"
inline constexpr std::size_t kEMailCaptionChars = 39;  // the viewer's action button

// The action button of a trade offer.
inline constexpr char kViewTradeCaption[] = "View Trade";

// Slot 1: the message that Receive Message shows.
struct EMailMessage {
    std::string to;  // always the GM's name
    std::string from;
    std::string subject;
    std::string body;
    std::string actionCaption;
    int hasAction = 0;  // 1: the viewer shows the action button
};

// Slot 2: a message queued behind slot 1. It has no addressee or action of its own.
struct SecondEMailMessage {
    std::string from;
    std::string subject;
    std::string body;
};

// A computer GM's offer to the human GM, open while the trade offer in slot 1 waits. Each offered
// item is a trade item: a player index, or the player count plus a pick code; -1 for none. The
// indexes belong to the game in which the offer was made.
struct PendingTradeOffer {
    int pending = 0;
    int proposingTeam = -1;  // team index
    int playerAsked = -1;    // the human team's player the proposer wants
    int offeredItem1 = -1;
    int offeredItem2 = -1;
};

// `text` cut to at most `chars` characters.
std::string CutEMailText(std::string_view text, std::size_t chars);
