/*
 * Writes the dictionary's entries, or those of one file, as an iCalendar calendar, with every line
 * folded by IcalWriter. For each entry, instancesOf gathers its occurrences with filled texts,
 * starting at its current event when that lies before today and ending at the last day of the
 * request. writeIcal then writes one VEVENT with an RRULE when all instances agree and a matching
 * rule exists. Otherwise it writes one VEVENT per instance, each with alarms when requested. The
 * returned counts tell how many entries, events and rules were written and how many entries were
 * left out.
 */
#include "reports/ical_export.h"

#include <algorithm>
#include <string>
#include <vector>

#include "model/lenient_number.h"
#include "model/text_forms.h"
#include "model/utf8_text.h"
#include "model/version.h"
#include "reports/ical_recurrence.h"
#include "reports/ical_text.h"
#include "schedule/event_computation.h"
#include "schedule/occurrences.h"
#include "schedule/reminder_text.h"

namespace tindlow {

namespace {

// One occurrence as it is written.
struct Instance {
    CivilDate date;
    // The first 8 characters are the date and the rest is "Thhmmss", which the export compares and
    // splits.
    std::string dateTime;  // YYYYMMDDThhmmss
    std::string summary;
    std::string description;
};

class IcalWriter {
  public:
    explicit IcalWriter(std::ostream& out) : out_(out) {}
    void line(const std::string& text) { out_ << icalFoldedLine(text); }
    void property(const std::string& name, const std::string& value) { line(name + ":" + value); }
    // Text values are escaped before the line is folded; property values are written as they are.
    void text(const std::string& name, const std::string& utf8) {
        line(name + ":" + icalEscapedText(utf8));
    }

  private:
    std::ostream& out_;
};

// "-PT3600S": an alarm `before` the event.
std::string triggerBefore(Duration before) {
    // Negative lengths count as zero, and the value is rounded to whole seconds, so 3599.6 becomes
    // "-PT3600S".
    const auto whole = static_cast<long long>(std::max(0.0, before.seconds) + 0.5);
    // A zero length is written without the minus sign.
    return whole == 0 ? std::string("PT0S") : "-PT" + std::to_string(whole) + "S";
}

void writeAlarms(IcalWriter& writer, const ReminderEntry& entry, const std::string& summary) {
    const auto alarm = [&writer, &summary](const std::string& trigger) {
        writer.line("BEGIN:VALARM");
        writer.property("ACTION", "DISPLAY");
        writer.text("DESCRIPTION", summary);
        writer.property("TRIGGER", trigger);
        writer.line("END:VALARM");
    };
    // The pre-event reminders fall due at the starts of the repeat equal slices of the period
    // before the event.
    if (entry.preTrigger > 0.0 && entry.repeat > 0) {
        // The number of alarms is capped, while the slice length still divides by the full repeat
        // count.
        const std::int32_t slots = std::min(entry.repeat, kMaxPreEventSlots);
        const Duration slice = entry.preTrigger / static_cast<double>(entry.repeat);
        // With preTrigger 3600 and repeat 4 the slice is 900, giving alarms 3600, 2700, 1800 and
        // 900 seconds before the event.
        for (std::int32_t slot = 0; slot < slots; ++slot) {
            alarm(triggerBefore(entry.preTrigger - slot * slice));
        }
    }
    // Every event gets an alarm at its start as well.
    alarm("PT0S");
}

// The entry's occurrences from its current one (when that lies before today) through the last
// day, with their texts as the reminders fill them.
std::vector<Instance> instancesOf(const ReminderEntry& entry, const EventRule& rule,
                                  const LocalTime& now, std::int64_t last,
                                  const TextTables& texts) {
    const std::int64_t secondsOfDay = scanSecondsOfDay(now);
    std::int64_t first = dayNumberOf(now.day, now.month, now.year);
    const Moment current = eventTimeOf(rule, dateOf(now));
    // The current event is used only when it is a real, positive moment; it can move the start
    // back before today.
    if (current < kNeverSec && current > 0.0) {
        first = std::min(first, static_cast<std::int64_t>(current.seconds / 86400.0));
    }
    // The start never goes below the first day with a valid day cursor.
    first = std::max(first, firstDayWithCursor(secondsOfDay));
    std::vector<Instance> instances;
    for (std::int64_t day = first; day <= last;) {
        const std::optional<Occurrence> found =
            firstOccurrence(rule, ScanRange{day, last, secondsOfDay});
        if (!found) {
            break;
        }
        // The texts are filled as on the occurrence's day, at the run's time of day.
        const ReminderTextContext context{texts, now, true,
                                          dateOfSeconds(static_cast<double>(found->day) * 86400.0 +
                                                        static_cast<double>(secondsOfDay))};
        Instance instance;
        instance.dateTime = icalDateTimeOf(formatDateTime(found->eventTimeSec));
        if (instance.dateTime.empty()) {
            break;  // beyond the year 9999, which an iCalendar date cannot hold
        }
        const DayMonthYear date = dateOfSeconds(found->eventTimeSec);
        instance.date = CivilDate{date.year, date.month, date.day};
        // The summary is the what-text and the text together; the description repeats the text and
        // adds the file, line and key.
        instance.summary = utf8FromWide(
            trimmed(withPlaceholdersFilled(entry.sWhat() + entry.sText(), entry, context)));
        const std::wstring text = trimmed(withPlaceholdersFilled(entry.sText(), entry, context));
        instance.description = utf8FromWide((text.empty() ? std::wstring() : text + L"\n") +
                                            texts.messages[Message::FileLabel] + entry.sFile() +
                                            L"\n" + texts.messages[Message::LineLabel] +
                                            entry.sRowNumber() + L"\n" + L"Key: " + entry.sKey());
        instances.push_back(std::move(instance));
        // Scanning resumes the day after each occurrence, so every day yields at most one
        // instance.
        day = found->day + 1;
    }
    return instances;
}

}  // namespace

IcalCounts writeIcal(const Dictionary& complete, const LocalTime& now, const IcalRequest& request,
                     const TextTables& texts, std::ostream& out) {
    IcalCounts counts;
    IcalWriter writer(out);
    // Negative day counts are treated as 0, so the export covers at least today.
    const std::int64_t last = dayNumberOf(now.day, now.month, now.year) + std::max(request.days, 0);
    counts.lastDay = dateOfDayNumber(static_cast<std::int32_t>(last));
    const std::string stamp = icalDateTimeOf(nowStamp(request.written, L" ", L":")) + "Z";

    writer.line("BEGIN:VCALENDAR");
    writer.property("VERSION", "2.0");
    writer.property("PRODID", "-//Tindlow//Tindlow " TINDLOW_VERSION_TEXT "//EN");
    writer.property("CALSCALE", "GREGORIAN");
    for (const ReminderEntry& entry : complete) {
        if (!request.fileFilter.empty() && entry.sFile() != request.fileFilter) {
            continue;
        }
        const EventRule rule = eventRuleOf(entry);
        const std::vector<Instance> instances = instancesOf(entry, rule, now, last, texts);
        // An entry with no occurrence in the range produces no event and is only counted.
        if (instances.empty()) {
            ++counts.leftOut;
            continue;
        }
        ++counts.entries;

        // One event for all occurrences where their texts and time of day agree and a rule
        // gives exactly their days; else one event per occurrence.
        const Instance& head = instances.front();
        const bool alike =
            std::all_of(instances.begin(), instances.end(), [&head](const Instance& i) {
                return i.summary == head.summary && i.description == head.description &&
                       i.dateTime.substr(8) == head.dateTime.substr(8);
            });
        std::optional<std::string> recurrence;
        if (alike && instances.size() > 1) {
            std::vector<CivilDate> dates;
            for (const Instance& instance : instances) {
                dates.push_back(instance.date);
            }
            // When no rule gives exactly these dates, the result is empty and the occurrences are
            // written one by one.
            recurrence = matchingRecurrenceRule(rule.kind, rule.interval, rule.dayPointer, dates);
        }
        const std::string uid = icalUidOfKey(utf8FromWide(entry.sKey()));
        const bool oneEvent = instances.size() == 1 || recurrence.has_value();
        if (recurrence) {
            ++counts.rules;
        }
        for (const Instance& instance : instances) {
            writer.line("BEGIN:VEVENT");
            // Each occurrence written separately gets its date appended to the UID, so the UIDs
            // stay distinct.
            writer.property("UID", oneEvent ? uid : uid + "-" + instance.dateTime.substr(0, 8));
            writer.property("DTSTAMP", stamp);
            writer.property("DTSTART", instance.dateTime);
            if (recurrence) {
                writer.property("RRULE", *recurrence);
            }
            writer.text("SUMMARY", instance.summary);
            writer.text("DESCRIPTION", instance.description);
            if (request.alarms) {
                writeAlarms(writer, entry, instance.summary);
            }
            writer.line("END:VEVENT");
            ++counts.events;
            // A single event or a recurring one is written once; the loop stops after the first
            // instance.
            if (oneEvent) {
                break;
            }
        }
    }
    writer.line("END:VCALENDAR");
    return counts;
}

}  // namespace tindlow
