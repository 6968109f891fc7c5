#pragma once

// The once-a-day rule of the daily challenge. It compares the local time with the stored mark of
// the last challenge.
namespace game::daily {

/// Open on the day after the mark from the marked hour on, and at any hour from the second day on,
/// across the turn of a month or a year. Stores 0 for a mark that is missing.
bool isOpen();
/// Stores the present hour, day, month and year as the mark.
void mark();

/// The marked hour, with midnight as 24.
int markedHour();
int markedDay();
int markedMonth();
/// Whole hours until the marked hour comes round; the running hour does not count.
int hoursLeft();

}  // namespace game::daily
