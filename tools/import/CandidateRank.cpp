// Building the rank of a candidate translation from its facts.
#include "CandidateRank.h"

namespace lexivane::import {

CandidateRank RankCandidate(const CandidateFacts& facts) {
    CandidateRank rank;
    rank.usable = facts.restricted ? 0 : 1;
    rank.wordClassFit = !facts.wordClass || !facts.mainClass   ? 1
                        : *facts.wordClass == *facts.mainClass ? 2
                                                               : 0;
    rank.paths = facts.paths;
    rank.links = facts.links;
    rank.backShare = facts.backShare;
    return rank;
}

}  // namespace lexivane::import
