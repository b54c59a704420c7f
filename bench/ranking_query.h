#pragma once
// The remake's ranking query as the game sends it (greater-than, not-contained-in, descending
// order, a limit of 10, six keys), measured on each store.
#include "platform/cloud/CloudQuery.h"

inline platform::cloud::CloudQuery RankingQuery() {
    platform::cloud::CloudQuery q("Tindrel1EX");
    q.WhereGreaterThan("Version", 34)
        .WhereNotContainedIn("Error", {1, 2})
        .OrderByDescending("Population")
        .Limit(10)
        .Select({"UserName", "Population", "TotalArea", "LinkTimes", "Days", "Version"});
    return q;
}
