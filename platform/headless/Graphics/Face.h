#pragma once

#include "headless/Graphics/Nodes.h"

namespace headless
{

/// A face of a prism: a planar outline, or the piece of a cylinder that an arc sweeps along its axis.
class Face final : public kort::IGraphicsBRepFace, private kort::ICylinder
{
    KORT_OBJECT(Face, kort::IGraphicsBRepFace)

    static kort::OwnerPtr<Face> Planar(Outline border, const Vector3d& normal);
    static kort::OwnerPtr<Face> Swept(const Curve& base, const Vector3d& rise);

    Face(Outline border, const Vector3d& normal, bool isCylindrical);

    const Outline& Border() const { return m_border; }
    /// Where the ray first meets the face.
    std::optional<Vector3d> Hit(const Ray& ray) const;
    /// A curve along which the face's surface meets the plane through a point; empty unless that is a line or an arc.
    std::optional<Curve> Trace(const Vector3d& point, const Vector3d& planeNormal) const;

    kort::GraphicsNodeType GetType() const override { return kort::GraphicsNodeType::BRepFace; }
    kort::OwnerPtr<kort::IGraphicsNode> Clone() const override;
    void Transform(const Matrix4d& matrix) override;
    bool IsPlanar() const override { return !m_isCylindrical; }
    bool IsCylindrical() const override { return m_isCylindrical; }
    Vector3d GetPoint(const kort::Vector2d& parameters) const override;
    Vector3d GetNormal(const kort::Vector2d& parameters) const override;
    std::vector<const kort::IGraphicsBRepEdge*> GetEdges() const override;
    kort::OwnerPtr<kort::IGraphicsPlane> CreatePlane() const override;
    const kort::ICylinder* GetCylinder() const override { return m_isCylindrical ? this : nullptr; }

private:
    struct Edge final : kort::IGraphicsBRepEdge
    {
        const kort::IGraphicsCurve3d* GetEdgeCurve() const override { return opCurve.get(); }

        kort::OwnerPtr<kort::IGraphicsCurve3d> opCurve;
    };

    Coordinate3d GetCoordinate() const override;
    Vector3d Rise() const { return m_border[1].End() - m_border[1].Start(); }

    Outline m_border;
    /// Of a planar face only.
    Vector3d m_normal;
    bool m_isCylindrical;
    /// Made when first asked for: few faces ever are.
    mutable std::vector<kort::OwnerPtr<Edge>> m_edges;
};

/// Adds the edges and faces of a prism. The upright edges come last, so that in plan they win no tie.
void AddPrism(kort::IGraphicsNodeGroup& group, const Prism& prism);

} // namespace headless
