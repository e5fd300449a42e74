/*
 * Moves a shape by a vector, changing the shape it was given and handing it back, so one call can
 * make and place a preview.
 */
#pragma once

#include "kort/Graphics.h"

namespace vy
{

/// An empty shape stays empty.
inline kort::OwnerPtr<kort::IGraphicsElementShape> Translated(kort::OwnerPtr<kort::IGraphicsElementShape> opShape,
                                                              const kort::Vector3d& vector)
{
    kort::Matrix4d translation;
    translation.MakeTranslate(vector);
    if (opShape)
        opShape->Transform(translation);
    return opShape;
}

} // namespace vy
