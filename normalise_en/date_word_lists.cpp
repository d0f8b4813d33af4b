// The word lists of the date and time readers, rows in the order of their
// tables.
#include "normalise_en/date_helpers.h"

const char* const DottedMonthWordList[kMonthWordCount] = {
    "", "Jan.",  "Ja.",  "",     //
    "", "Feb.",  "",     "",     //
    "", "Mar.",  "",     "",     //
    "", "Apr.",  "Ap.",  "",     //
    "", "",      "",     "",     //
    "", "Jun.",  "Je.",  "",     //
    "", "Jul.",  "Jl.",  "Jy.",  //
    "", "Aug.",  "",     "",     //
    "", "Sept.", "Sep.", "",     //
    "", "Oct.",  "",     "",     //
    "", "Nov.",  "",     "",     //
    "", "Dec.",  "",     "",     //
};

const char* const WeekdayWordList[kWeekdayWordCount] = {
    "Monday",    "Mon",   "",     "",     //
    "Tuesday",   "Tues",  "Tue",  "",     //
    "Wednesday", "Wed",   "",     "",     //
    "Thursday",  "Thurs", "Thur", "Thu",  //
    "Friday",    "Fri",   "",     "",     //
    "Saturday",  "Sat",   "",     "",     //
    "Sunday",    "Sun",   "",     "",     //
};

const char* const YearWordList[kYearWordCount] = {"year", "years", "yr", "yrs"};

const char* const ClockWordList[kClockWordCount] = {"a.m", "am", "h", "hr", "hrs", "min", "p.m", "pm", "PST"};

const char* const TimeContextWords[kTimeContextWordCount] = {
    "a.m",   "am",    "c.s.t", "cst",   "ct",      "e.s.t", "est",    "et",   "g.m.t",    "gmt",
    "hour",  "hours", "k.s.t", "kst",   "minute",  "minutes", "m.s.t", "mst",  "mt",       "o'clock",
    "p.m",   "p.s.t", "pm",    "pst",   "pt",      "second", "seconds", "time", "weekdays", "weeknight",
};

const char* const DateContextWords[kDateContextWordCount] = {
    "a.d",          "ad",           "age",          "anno domini",     "annum",
    "b.c",          "bc",           "before christ", "beginning",      "bimillennium",
    "birthday",     "ca",           "calendar year", "century",        "civil year",
    "circa",        "commencement", "continuance",  "d-day",           "day",
    "deadline",     "due",          "duration",     "end",             "ending",
    "ephemeris time", "epoch",      "era",          "eve",             "festival",
    "first",        "fri",          "friday",       "full term",       "holiday",
    "hospitalization", "in",        "indian summer", "interval",       "kickoff",
    "lactation",    "last",         "lunar calander", "lunar day",     "lunation",
    "maturity",     "mean solar day", "midterm",    "millennium",      "mon",
    "monday",       "morrow",       "natal day",    "occupation",      "olympiad",
    "outset",       "peacetime",    "period",       "present",         "puerperium",
    "reign",        "sat",          "saturday",     "season",          "semester",
    "sidereal",     "solar day",    "start",        "sun",             "sunday",
    "term",         "terrestrial dynamical time", "terrestrial time", "thur", "thurs",
    "thursday",     "today",        "tomorrow",     "trimester",       "tue",
    "tues",         "tuesday",      "twelvemonth",  "until",           "usance",
    "wartime",      "wed",          "wednesday",    "workday",         "y2k",
    "year",         "yesterday",
};
