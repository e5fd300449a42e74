#pragma once

#include "kort/Curves.h"

#include <string>

namespace kort
{

// Both operations join two lines at the corner where they meet, or would meet. The point given with each line tells
// which side of the corner to keep. The result is the first line, the second line and the joining piece; each line
// keeps its direction. A refusal writes its reason to `pError`, if given.

struct KORT_API ChamferUtils
{
    static bool Chamfer(const ICurve3d& first, const Vector3d& firstPoint, const ICurve3d& second,
                        const Vector3d& secondPoint, double firstCut, double secondCut, Curves3d& result,
                        std::wstring* pError);
};

struct KORT_API FilletUtils
{
    static bool Fillet(const ICurve3d& first, const Vector3d& firstPoint, const ICurve3d& second,
                       const Vector3d& secondPoint, double radius, Curves3d& result, std::wstring* pError);
};

} // namespace kort
