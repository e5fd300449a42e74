#pragma once

#include "kort/Document.h"
#include "kort/GraphicsNodeReference.h"
#include "vy/Structure.h"

// From a selection to the structural data in which walls and columns keep their attachment.
namespace vy
{

/// The instances that the references name, in order. What names an element of another kind is warned of and left out.
std::vector<const kort::IInstance*> InstancesOf(const kort::IDocument& doc, const kort::NodeReferences& references);

/// Empty for an instance that is neither a wall nor a column, and, with a warning, for one that has no such data.
kort::OwnerPtr<IStructureAttachment> AttachmentOf(const kort::IInstance& instance);

/// All that an attachment can be told. By default, that there is none.
struct AttachmentSettings
{
    static AttachmentSettings Of(const IStructureAttachment& attachment);
    void ApplyTo(IStructureAttachment& attachment) const;

    kort::ElementId plateId;
    int offset = 0;
    AttachedSurface surface = AttachedSurface::Top;
};

} // namespace vy
