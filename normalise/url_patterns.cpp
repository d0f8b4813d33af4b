// The address items of every build.
#include "normalise/url_segment.h"

// A shorter list would still compile, with null pointers at its end, so UrlPatternCount must
// change with the items.
const char* const UrlPatternList[UrlPatternCount] = {
    "##ALPHA##", "##NUM##", ".", ":", "//", "@", "-", "_", "?", "&", "~", "#", "=", "+", ";", "%",
};

const char* const UrlSchemeList[UrlSchemeCount] = {
    "file://", "ftp://",  "gopher://", "http://",   "https://", "mailto://",
    "news://", "nntp://", "prospero://", "telnet://", "wais://",
};
