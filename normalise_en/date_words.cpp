#include "normalise_en/date_words.h"

const char* const MonthWordList[kMonthWordCount] = {
    "January",   "Jan",  "Ja",  "",    //
    "February",  "Feb",  "",    "",    //
    "March",     "Mar",  "",    "",    //
    "April",     "Apr",  "Ap",  "",    //
    "May",       "",     "",    "",    //
    "June",      "Jun",  "Je",  "",    //
    "July",      "Jul",  "Jl",  "Jy",  //
    "August",    "Aug",  "",    "",    //
    "September", "Sept", "Sep", "",    //
    "October",   "Oct",  "",    "",    //
    "November",  "Nov",  "",    "",    //
    "December",  "Dec",  "",    "",    //
};
