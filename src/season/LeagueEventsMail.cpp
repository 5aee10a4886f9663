// The texts of the league's event mail: suspension reasons, the fourteen junk mails and the lines of
// a stadium vote's tally.
#include "season/LeagueEventsMail.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by k from 0 to 4. Every text ends in a blank line because the caller appends the
// sentence on the suspension's length directly after it; the CRLF breaks give the mail's own line
// layout.
constexpr std::array<std::string_view, 5> kReasons = {
    "tested positive for alcohol use, in violation of\r\nthe league's strict anti-drug policy.\r\n\r\n",
    "tested positive for drug use, in violation of\r\nthe league's strict anti-substance abuse policy.\r\n\r\n",
    "tested positive for tobacco use, in violation of\r\nthe league's strict anti-smoking policy.\r\n\r\n",
    "was arrested for a weapons violation, in violation of\r\nthe league's strict anti-violence policy.\r\n\r\n",
    "was arrested for his role in a bar brawl, in violation of\r\nthe league's strict anti-violence policy.\r\n\r\n",
};

// The fallback reason: SuspensionReason returns it when neither k nor m is in range, which with
// the caller's m of 0-50 covers 43 of its 51 values.
constexpr std::string_view kAssault =
    "was arrested for assault, in violation of\r\nthe league's strict anti-violence policy.\r\n\r\n";

// Indexed by m from 0 to 7 and read only when k is out of range. The last entry is two adjacent
// literals that join into one text, so the array still holds eight entries.
constexpr std::array<std::string_view, 8> kJokes = {
    "was arrested for off-key singing, in violation of\r\nthe league's strict anti-karaoke policy.\r\n\r\n",
    "was arrested for dating a Glimmerette, in violation of\r\nthe league's strict anti-pop singer policy.\r\n\r\n",
    "was arrested for driving a Zintora, in violation of\r\nthe league's strict anti-cute vehicle policy.\r\n\r\n",
    "was arrested for acting in a bad Hollywood film, in\r\nviolation of the league's strict anti-negative image policy.\r\n\r\n",
    "was arrested for designing computer football simulations,\r\nin violation of the league's strict anti-trust policy.\r\n\r\n",
    "was arrested for three-putting the 18th green, in\r\nviolation of the league's strict anti-bad golf policy.\r\n\r\n",
    "was arrested for wearing socks with sandals at practice,\r\nin violation of the league's strict anti-fashion crime policy.\r\n\r\n",
    "was arrested for telling the same knock-knock joke\r\ntwelve times on the team bus, in violation of\r\n"
    "the league's strict anti-groan policy.\r\n\r\n",
};

// Each entry holds sender, subject and body in the order PostEvent takes them, and JunkMailOf
// picks one by index; the fourteen entries shown fill the table. The double braces open the
// std::array and then its inner array. Bodies break lines with CRLF and end with one, like the
// other event mail.
const std::array<JunkMail, kJunkMailCount> kJunkMail = {{
    {"Tolvane", "Make Money Fast",
     "Hello, I'm Tolvane\r\n\r\n"
     "Twenty years ago I started this letter with one dollar and a\r\n"
     "dream. Send one dollar to each of the five names below, put\r\n"
     "your own name at the bottom and mail the letter to ten friends.\r\n"
     "Within weeks you will be rich beyond counting!\r\n\r\n"
     "I am seventy now and still waiting for my first dollar, so please,\r\n"
     "do not break the chain. Any spare change will do. Buttons are\r\n"
     "also accepted.\r\n"},
    {"Wonder Investments", "A Great Stock Tip",
     "Dear Investor,\r\n\r\n"
     "Land is the one thing they are not making any more of. Cyberspace,\r\n"
     "on the other hand, is brand new and going fast!\r\n\r\n"
     "For only $49.95 you receive a handsome certificate for one square\r\n"
     "foot of prime cyberspace, suitable for framing. Buy ten and we will\r\n"
     "throw in a square foot of the information superhighway's shoulder.\r\n\r\n"
     "Wonder Investments - we wonder where your money went, too.\r\n"},
    {"Pizza Cabin", "Special Offer",
     "Attention members of the Fitness Network!\r\n\r\n"
     "You have earned a treat. Show this message at any Pizza Cabin and\r\n"
     "receive five cents off our Triple Grease Supreme, with extra cheese\r\n"
     "in the crust and a second crust inside the cheese.\r\n\r\n"
     "Napkins sold separately.\r\n"},
    {"Bob Camel", "No New Taxes",
     "Fellow voter,\r\n\r\n"
     "A politician in your district wants new taxes on cigars, pipes and\r\n"
     "anything else that fits in a pocket. As a proud tobacco man, I ask\r\n"
     "you to call him, write him and wave at him angrily in the parking\r\n"
     "lot until he changes his mind.\r\n\r\n"
     "Paid for by the Committee of Concerned Tobacco Men.\r\n"},
    {"Donnie Jacobs", "Football",
     "Dear Sir,\r\n\r\n"
     "I am twelve years old and the best quarterback on my street. I can\r\n"
     "throw a ball over the garage and hit the mailbox two times out of\r\n"
     "three. I would like to play for your team.\r\n\r\n"
     "My agent is my cousin Ralph. He says he is better than Tapperwell\r\n"
     "and he only wants a bike and a signed helmet. I can start after\r\n"
     "school lets out, but I have to be home for supper.\r\n\r\n"
     "Your friend,\r\nDonnie\r\n"},
    {"Cynthia", "Please Call Me",
     "Hi there!\r\n\r\n"
     "You do not know me, but I found your address on a list of ten\r\n"
     "million addresses, and I just had to write. Please call me!\r\n\r\n"
     "If you do not call, don't worry: I will send you ten thousand more\r\n"
     "messages just like this one, until you do.\r\n\r\n"
     "Hugs,\r\nCynthia\r\n"},
    {"Lirabel", "Psychic Fiends",
     "Greetings from the Psychic Fiends Network!\r\n\r\n"
     "Our psychics sense that you will soon send us $9.95. They also\r\n"
     "sense that, if you do not, one of them will call you every night\r\n"
     "at dinner time to describe your future in great detail.\r\n\r\n"
     "We already know your answer, but send the money anyway.\r\n\r\n"
     "Lirabel, Chief Fiend\r\n"},
    {"Gastrell", "The Money Grocery",
     "Hey, it's me, Gastrell!\r\n\r\n"
     "You remember me from my playing days, when I fumbled on the one\r\n"
     "yard line three Sundays in a row. Now I have a new career helping\r\n"
     "folks like you at The Money Grocery.\r\n\r\n"
     "Need cash? We lend any amount, no questions asked, at a friendly\r\n"
     "rate of interest we will tell you about later. Our collectors are\r\n"
     "all former linebackers, and they make house calls.\r\n"},
    {"Uruguay House", "Great Music Deal!",
     "Congratulations!\r\n\r\n"
     "You have been chosen to join the Uruguay House Music Club. Take\r\n"
     "twelve records for a penny, including the greatest hits of the\r\n"
     "Glimmerettes, the Pobbletones, Orvanbeck and Wumbrel.\r\n\r\n"
     "Then simply buy one record a month at regular club prices for the\r\n"
     "rest of your life. Members may leave the club at any time by\r\n"
     "filling out form 27-B, which we are currently out of.\r\n"},
    {"Doug Blaatz", "Cheap Equipment",
     "Dear Football General Manager,\r\n\r\n"
     "I have a garage full of used football equipment at rock-bottom\r\n"
     "prices: helmets (slightly dented), shoulder pads (mostly matching)\r\n"
     "and a blocking sled that only pulls a little to the left.\r\n\r\n"
     "Everything must go before my wife gets home. Cash only.\r\n\r\n"
     "Doug Blaatz\r\n"},
    {"A Friend", "America",
     "Fellow patriot,\r\n\r\n"
     "Nothing says you love your country like smelling of it. Try our\r\n"
     "new Stars and Stripes After-Shave Lotion, with real notes of apple\r\n"
     "pie, fresh-cut grass and a summer parade.\r\n\r\n"
     "Splash it on and stand up straight. Your country thanks you.\r\n"},
    {"Tindleby", "Free Cable TV",
     "Friend,\r\n\r\n"
     "I just got out on parole, and I have had a lot of time to think.\r\n"
     "With a coat hanger, some foil and a roll of tape you can get free\r\n"
     "cable TV: every Crumbleton rerun ever made and the Glimmerettes\r\n"
     "concert special, all night long.\r\n\r\n"
     "Send ten dollars for the plans. Please don't tell my parole\r\n"
     "officer.\r\n\r\n"
     "Tindleby\r\n"},
    {"Hemlock Group", "Lose 300 Pounds!",
     "Dear Valued Customer,\r\n\r\n"
     "Lose 300 pounds in just one week with the Hemlock Diet Pill! Our\r\n"
     "customers have lost weight, hair, friends and in some cases the\r\n"
     "ability to stand up.\r\n\r\n"
     "Side effects may include everything. Our lawyers ask that you\r\n"
     "please do not actually take the pills.\r\n"},
    {"Slats Banta Construction", "I can build your stadium",
     "Dear Sir,\r\n\r\n"
     "I hear Ebbrick wants a fortune to build your new stadium. I can do\r\n"
     "it for half, out of the finest papier-mache made from old issues of\r\n"
     "Glossaret magazine. It seats seventy thousand, is fully painted and\r\n"
     "holds up fine as long as it doesn't rain.\r\n\r\n"
     "Call Slats Banta Construction. We build it fast and cheap.\r\n"},
}};

}  // namespace

// k is tried first and m only when k is out of range: (2, anything) gives the tobacco text, (5, 3)
// the fourth joke, (5, 30) and (-1, -1) the assault text. The returned view points into
// namespace-scope constant tables, so it stays valid after the call.
std::string_view SuspensionReason(int k, int m) {
    if (k >= 0 && k < static_cast<int>(kReasons.size())) return kReasons[static_cast<std::size_t>(k)];
    // The caller draws m only when k is 5 and passes 0 otherwise, but here any m of 8 or more, or
    // below 0, falls through to the assault text.
    if (m >= 0 && m < static_cast<int>(kJokes.size())) return kJokes[static_cast<std::size_t>(m)];
    return kAssault;
}

const JunkMail& JunkMailOf(int j) {
    // An index outside 0 to kJunkMailCount - 1 falls back to the first mail instead of reading
    // past the table. The reference is to a namespace-scope array, so the caller may hold it
    // beyond the call.
    return kJunkMail[static_cast<std::size_t>(j >= 0 && j < kJunkMailCount ? j : 0)];
}

// Prints the count with one thousands comma and the share as a percentage with one decimal:
// ("Rejected:   ", 552045, 408) gives "Rejected:   552,045  -  40.8%" followed by CRLF.
std::string VoteTallyLine(std::string_view label, int votes, int shareTenths) {
    // The last three digits are zero-padded: 552045 % 1000 is 45, which becomes 045, so the line
    // reads 552,045 and not 552,45.
    std::string thousands = std::to_string(votes % 1000);
    // std::min caps the subtraction at 3, so the unsigned pad count cannot wrap when the text
    // already has three or more characters.
    thousands.insert(0, 3 - std::min<std::size_t>(3, thousands.size()), '0');
    // shareTenths splits into whole percent and tenths: 592 gives 59 and 2, printed as 59.2%. Only
    // one comma is inserted, and the figure before it is printed whole.
    return std::string(label) + std::to_string(votes / 1000) + "," + thousands + "  -  " +
           std::to_string(shareTenths / 10) + "." + std::to_string(shareTenths % 10) + "%\r\n";
}
