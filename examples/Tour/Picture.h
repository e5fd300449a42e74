#pragma once

#include "headless/Host/Model.h"

namespace example
{

/// A sheet of plan panels, as SVG.
class Picture
{
public:
    using Curves = std::vector<headless::Curve>;

    struct Panel
    {
        std::string title;
        /// What the edit left alone, and what it changed.
        Curves unchanged;
        Curves before;
        Curves preview;
        Curves after;
    };

    /// The lines of an element's own graphics.
    static void Trace(const headless::Model& model, kort::ElementId id, Curves& curves);

    void Add(Panel panel) { m_panels.push_back(std::move(panel)); }
    bool Write(const std::string& path) const;

private:
    std::vector<Panel> m_panels;
};

} // namespace example
