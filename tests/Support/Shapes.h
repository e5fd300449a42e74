#pragma once

#include "Support/Fixture.h"
#include "headless/Graphics/Nodes.h"

/// The curves that a shape draws, in order; none for null.
inline std::vector<Curve> CurvesIn(const kort::IGraphicsNode* pShape)
{
    std::vector<Curve> curves;
    if (pShape)
        for (const kort::IGraphicsNode* pNode : headless::LeavesOf(*pShape))
            if (const Curve* pCurve = headless::CurveOf(*pNode))
                curves.push_back(*pCurve);
    return curves;
}
