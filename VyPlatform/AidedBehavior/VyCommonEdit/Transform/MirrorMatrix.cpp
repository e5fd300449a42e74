/*
 * Builds the matrix that mirrors about a plane, taken either from two drawn points or from a
 * picked object. Both overloads check their pointers first and write the matrix only on the paths
 * that return true. A drawn axis and a picked line go through MirrorAboutAxis, which stands the
 * mirror plane on the work plane, whereas a reference plane or planar face supplies its own point
 * and normal.
 */
#include "Transform/MirrorMatrix.h"

#include "Support/Guards.h"
#include "kort/Document.h"
#include "kort/ElementKinds.h"

namespace vy
{
namespace
{

using kort::Vector3d;
using kort::Vector3dUtils;

void MirrorAboutAxis(const kort::IPlane& workPlane, const Vector3d& point, const Vector3d& direction,
                     kort::Matrix4d& matrix)
{
    // An axis that is seen end-on shows no direction, and is taken to run along the work plane's X axis.
    const Vector3d normal = direction.Cross(workPlane.GetNormal());
    // The cross product also vanishes when the direction itself is zero, as for two equal points,
    // and DirY then stands in too. With an axis along (1, 0, 0) and a work plane normal of (0, 0,
    // 1) the normal is (0, -1, 0), so Y is flipped.
    matrix.MakeMirror(point, normal.SquaredLength() < kort::Constants::DOUBLE_EPS ? workPlane.GetCoordinate().GetDirY()
                                                                                  : normal);
}

} // namespace

bool GetMirrorMatrix(const kort::IPlane* pWorkPlane, const Vector3d& start, const Vector3d& end, kort::Matrix4d& matrix)
{
    VY_CHECK(pWorkPlane, L"pWorkPlane == nullptr", false);
    // Swapping start and end only reverses the normal, which gives the same mirror.
    MirrorAboutAxis(*pWorkPlane, (start + end) / 2, end - start, matrix);
    return true;
}

bool GetMirrorMatrix(const kort::IDocument* pDocument, const kort::IPlane* pWorkPlane,
                     const kort::IGraphicsNodeReference& picked, kort::Matrix4d& matrix)
{
    VY_CHECK(pDocument, L"pDocument为空", false);
    VY_CHECK(pWorkPlane, L"pWorkPlane == nullptr", false);
    // The element is asked before the graphics node, so a reference plane needs no node at all.
    if (const auto* pReferencePlane =
            kort::quick_cast<kort::IReferencePlane>(pDocument->GetElement(picked.GetElementId())))
    {
        const kort::OwnerPtr<kort::IPlane> opPlane = pReferencePlane->GetPlane();
        VY_CHECK(opPlane, L"pPlane为空", false);
        matrix.MakeMirror(opPlane->GetOrigin(), opPlane->GetNormal());
        return true;
    }

    const auto opNodeAndTransform = picked.GetGraphicsNodeAndTransform();
    VY_CHECK(opNodeAndTransform, L"opNodeAndTransform为空", false);
    const kort::IGraphicsNode* pNode = opNodeAndTransform->m_wpGraphicsNode.Get();
    VY_CHECK(pNode, L"pNode为空", false);
    const kort::Matrix4d toModel =
        opNodeAndTransform->m_opTransfrom ? *opNodeAndTransform->m_opTransfrom : kort::Matrix4d();

    const auto* pCurve = kort::quick_cast<kort::IGraphicsCurve3d>(pNode);
    if (const auto* pLine = kort::quick_cast<kort::ILine3d>(pCurve ? pCurve->GetCurve() : nullptr))
    {
        // The translation in toModel has to move the point but not the direction.
        MirrorAboutAxis(*pWorkPlane, Vector3dUtils::TransformPoint(pLine->GetStartPoint(), toModel),
                        Vector3dUtils::TransformVector(pLine->GetDirection(), toModel), matrix);
        return true;
    }
    const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
    if (!pFace || !pFace->IsPlanar())
        return false;
    // On a planar face the normal is the same everywhere, so parameter (0, 0) serves as well as
    // the picked spot.
    matrix.MakeMirror(Vector3dUtils::TransformPoint(pFace->GetPoint(kort::Vector2d::Zero), toModel),
                      Vector3dUtils::TransformVector(pFace->GetNormal(kort::Vector2d::Zero), toModel));
    return true;
}

} // namespace vy
