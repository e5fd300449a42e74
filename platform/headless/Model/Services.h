/*
 * Declares the object that serves a document's regeneration, graphics style and relationship
 * interfaces, and that owns its parameter definitions.
 */
#pragma once

#include "headless/Model/Document.h"
#include "kort/Parameters.h"

namespace headless
{

/// Adds the built-in definitions, so it needs an open transaction.
kort::OwnerPtr<kort::IParameterDefinitionLibrary> MakeParameterDefinitionLibrary(Document& document);

struct Document::Services final : kort::IRegenerator, kort::IGraphicsStyleManager, kort::IElementRelationships
{
    // Building the library adds elements to the document, so a Services has to be made inside an
    // open transaction.
    explicit Services(Document& owner) : document(owner), opDefinitions(MakeParameterDefinitionLibrary(owner)) {}

    bool Regenerate(ElementId id) override;
    void RegenerateAll() override;
    bool Execute(kort::IBatchDataChangeRequest& request) override;
    ElementId GetGraphicsStyleId(const UniIdentity& category) override;
    ElementIds GetDependentIds(ElementId id) const override;
    ElementIds GetReferencedIds(ElementId id) const override;

    // Only a reference: the document has to outlive this object.
    Document& document;
    kort::OwnerPtr<kort::IParameterDefinitionLibrary> opDefinitions;
};

} // namespace headless
