/*
 * Turns the command line into a CliRequest: global options first, then the command name, then that
 * command's own options and operands. parseCliArguments consumes --dir, --lang and --now until the
 * first argument that is not an option. It then looks that word up in the command table and hands
 * the rest to parseCommandArguments, which checks the operands each command takes. Every refusal
 * is a CliParse with no request and an error text. parseFixedTime doubles as the strict reader for
 * --now.
 */
#include "cli/cli_options.h"

#include <cctype>

#include "cli/cli_program.h"
#include "model/calendar.h"
#include "model/utf8_text.h"

namespace tindlow {

namespace {

// Upper bound of a days operand; zero is allowed.
constexpr std::int32_t kMaxDays = 1000;

// Reads exactly count digits from at, moving at past each one. Fewer digits fail and leave at on
// the offending character: "7.05" with count 2 fails at the point.
bool takeDigits(const std::string& text, std::size_t& at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = 0; i < count; ++i, ++at) {
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) {
            return false;
        }
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

// Accepts only the character c at position at and steps over it; end of text fails.
bool takeChar(const std::string& text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) {
        return false;
    }
    ++at;
    return true;
}

// At most four digits, all digits, no more than kMaxDays. So "1000" and "0007" pass, while "1001",
// "10000", "+5" and " 5" fail.
std::optional<std::int32_t> parseDays(const std::string& text) {
    if (text.empty() || text.size() > 4) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > kMaxDays) {
        return std::nullopt;
    }
    return value;
}

// Takes the value of an option given as "--name VALUE" or "--name=VALUE".
bool optionValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
                 std::string& value, std::string& error) {
    // Returns true whenever the argument is this option, even when its value is missing. The
    // caller must look at error before it uses value.
    const std::string& argument = arguments[i];
    if (argument == name) {
        if (i + 1 >= arguments.size()) {
            error = name + " needs a value";
            return true;
        }
        // Moves i onto the value, so the caller's loop continues after it.
        value = arguments[++i];
        return true;
    }
    // rfind at position 0 is a prefix test; "--file=" yields an empty value.
    if (argument.rfind(name + "=", 0) == 0) {
        value = argument.substr(name.size() + 1);
        return true;
    }
    return false;
}

CliParse refused(const std::string& error) {
    return CliParse{std::nullopt, error};
}

// The command's own options and operands.
CliParse parseCommandArguments(CliRequest request, const std::string& name,
                               const std::vector<std::string>& arguments, std::size_t i) {
    std::vector<std::string> operands;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // --help anywhere after the command asks for that command's help, whatever else follows.
        if (argument == "--help" || argument == "-h") {
            request.command = CliCommand::Help;
            request.helpTopic = name;
            return CliParse{request, {}};
        }
        std::string value;
        std::string error;
        // Only preview, lookback and ical take --file. For other commands it falls through to the
        // unknown-option test below.
        const bool filtered = request.command == CliCommand::Preview ||
                              request.command == CliCommand::LookBack ||
                              request.command == CliCommand::Ical;
        // --alarms is tested before --file and belongs to ical alone; elsewhere it is refused as
        // unknown.
        if (request.command == CliCommand::Ical && argument == "--alarms") {
            request.alarms = true;
            continue;
        }
        if (filtered && optionValue(arguments, i, "--file", value, error)) {
            if (!error.empty()) {
                return refused(error);
            }
            request.file = wideFromUtf8(value);
            continue;
        }
        // A lone "-", or a dash followed by a digit, is an operand. So "-5" reaches parseDays and
        // is refused there as a number of days.
        if (argument.size() > 1 && argument[0] == '-' && argument != "-" &&
            !std::isdigit(static_cast<unsigned char>(argument[1]))) {
            return refused("unknown option for " + name + ": " + argument);
        }
        operands.push_back(argument);
    }

    switch (request.command) {
        case CliCommand::Preview:
        case CliCommand::LookBack:
        case CliCommand::Ical:
            if (operands.size() > 1) {
                return refused(name + " takes at most one number of days");
            }
            if (operands.size() == 1) {
                // Without an operand, days stays as the request had it, and each command applies
                // its own default later.
                request.days = parseDays(operands[0]);
                if (!request.days) {
                    return refused("the number of days must be a whole number from 0 to 1000: " +
                                   operands[0]);
                }
            }
            break;
        case CliCommand::Simulate:
        case CliCommand::Next:
        case CliCommand::Last:
            if (operands.size() != 1) {
                return refused(name + (request.command == CliCommand::Simulate
                                           ? " needs one date (DD.MM.YYYY)"
                                           : " needs one reminder key"));
            }
            // The date or key is kept as text here and checked only when the command runs.
            request.argument = wideFromUtf8(operands[0]);
            break;
        case CliCommand::Report:
            // Exactly one operand, and only the two words, with these exact letters.
            if (operands.size() != 1 || (operands[0] != "complete" && operands[0] != "today")) {
                return refused("report needs 'complete' or 'today'");
            }
            request.todaysReport = operands[0] == "today";
            break;
        case CliCommand::Check:
            if (!operands.empty()) {
                return refused("check takes no arguments");
            }
            break;
        case CliCommand::Help:
            // help names at most one command, and that command must exist.
            if (operands.size() > 1 ||
                (operands.size() == 1 && findCliCommand(operands[0]) == nullptr)) {
                return refused("no such command: " + (operands.empty() ? "" : operands[0]));
            }
            request.helpTopic = operands.empty() ? "" : operands[0];
            break;
    }
    return CliParse{request, {}};
}

}  // namespace

std::optional<LocalTime> parseFixedTime(const std::string& text) {
    LocalTime time;
    std::size_t at = 0;
    // The exact layout DD.MM.YYYY hh:mm:ss, with zero-padded fields and nothing after. "1.2.2024
    // 10:00:00" already fails at the first two-digit read.
    const bool form = takeDigits(text, at, 2, time.day) && takeChar(text, at, '.') &&
                      takeDigits(text, at, 2, time.month) && takeChar(text, at, '.') &&
                      takeDigits(text, at, 4, time.year) && takeChar(text, at, ' ') &&
                      takeDigits(text, at, 2, time.hour) && takeChar(text, at, ':') &&
                      takeDigits(text, at, 2, time.minute) && takeChar(text, at, ':') &&
                      takeDigits(text, at, 2, time.second) && at == text.size();
    // Beyond the layout, the month must be 1 to 12, the day within monthLength of that month and
    // year, and the time at most 23:59:59.
    if (!form || time.month < 1 || time.month > 12 || time.day < 1 ||
        time.day > monthLength(time.month, time.year) || time.hour > 23 || time.minute > 59 ||
        time.second > 59) {
        return std::nullopt;
    }
    return time;
}

CliParse parseCliArguments(const std::vector<std::string>& arguments) {
    CliRequest request;
    std::size_t i = 0;
    for (; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // --help among the global options returns the request as parsed so far, before any command
        // is read.
        if (argument == "--help" || argument == "-h") {
            return CliParse{request, {}};
        }
        std::string value;
        std::string error;
        if (optionValue(arguments, i, "--dir", value, error)) {
            if (!error.empty()) {
                return refused(error);
            }
            request.directory = wideFromUtf8(value);
        } else if (optionValue(arguments, i, "--lang", value, error)) {
            if (!error.empty()) {
                return refused(error);
            }
            if (value != "en" && value != "de") {
                return refused("--lang takes en or de, not " + value);
            }
            // The two codes map to the names English and German; anything else was refused just
            // above.
            request.language = value == "en" ? L"English" : L"German";
        } else if (optionValue(arguments, i, "--now", value, error)) {
            if (!error.empty()) {
                return refused(error);
            }
            request.now = parseFixedTime(value);
            if (!request.now) {
                return refused("--now takes a local time \"DD.MM.YYYY hh:mm:ss\", not " + value);
            }
        } else if (argument.size() > 1 && argument[0] == '-') {
            return refused("unknown option: " + argument);
        } else {
            // The first plain word ends the global options and must be the command.
            break;
        }
    }
    if (i == arguments.size()) {
        return refused("no command given");
    }
    const CliCommandRow* command = findCliCommand(arguments[i]);
    if (command == nullptr) {
        return refused("no such command: " + arguments[i]);
    }
    request.command = command->command;
    // The command's own arguments start just after its name.
    return parseCommandArguments(request, std::string(command->name), arguments, i + 1);
}

}  // namespace tindlow
