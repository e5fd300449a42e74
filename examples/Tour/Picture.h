#pragma once

#include "headless/Host/Model.h"

namespace example
{

/// A sheet of panels, as SVG. Each panel is a plan, or an elevation where the edit changes heights.
class Picture
{
public:
    using Curves = std::vector<headless::Curve>;

    enum class View
    {
        Plan,
        /// From the south, looking north, as the model's elevation view does.
        Elevation
    };

    /// Where a curve that the edit kept now ends, and which way it runs there.
    struct End
    {
        kort::Vector3d point;
        kort::Vector3d tangent;
    };

    struct Panel
    {
        std::string title;
        View view = View::Plan;
        /// What the edit left alone, and what it changed.
        Curves unchanged;
        Curves before;
        Curves preview;
        Curves after;
        std::vector<End> ends;
        /// Where the user clicked, in order.
        std::vector<kort::Vector3d> clicks;
        /// What an elevation shows, and the heights of the levels there.
        kort::Box3d extent;
        std::vector<double> levels;
    };

    /// The lines of an element's own graphics.
    static void Trace(const headless::Model& model, kort::ElementId id, Curves& curves);

    void Add(Panel panel) { m_panels.push_back(std::move(panel)); }
    bool Write(const std::string& path) const;

private:
    std::vector<Panel> m_panels;
};

} // namespace example
