/*
 * Checks how the break action reorders snap candidates: within the slots that types 4 and 13 hold,
 * type 4 comes first, and other types keep their slots.
 */
#include "CurveEdit/Break/BreakSnapping.h"
#include "Support/Fixture.h"

TEST(BreakSnapping, CurvesGoBeforeEdgesAndOtherSnapsStayInPlace)
{
    using Numbers = std::vector<int>;
    // Snap types, and where each candidate stood before.
    const std::pair<Numbers, Numbers> cases[] = {
        {{13, 4, 13, 4}, {1, 3, 0, 2}},
        {{13, 1, 4}, {2, 1, 0}},
        {{3, 13, 2, 13, 4, 1}, {0, 4, 2, 1, 3, 5}},
    };
    for (const auto& [types, expected] : cases)
    {
        kort::ISnapCandidates candidates;
        for (const int type : types)
            candidates.push_back(MakeOwner<kort::ISnap>(static_cast<kort::SnapType>(type),
                                                        Vector3d{static_cast<double>(candidates.size())},
                                                        kort::NodeReferences()));
        // In the third case slots 1, 3 and 4 hold types 13, 13 and 4, so the candidate from slot 4
        // moves to slot 1 and the two others follow in their old order.
        vy::VyBreakActionPreprocessor().Process(candidates);

        Numbers order;
        for (const auto& opSnap : candidates)
            order.push_back(static_cast<int>(opSnap->GetPoint().x));
        EXPECT_EQ(order, expected);
    }
}
