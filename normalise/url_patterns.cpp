// The address items of every build.
#include "normalise/url_segment.h"

const char* const UrlPatternList[UrlPatternCount] = {
    "##ALPHA##", "##NUM##", ".", ":", "//", "@", "-", "_", "?", "&", "~", "#", "=", "+", ";", "%",
};
