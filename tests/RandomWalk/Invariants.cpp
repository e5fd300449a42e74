#include "Invariants.h"

using namespace headless;

namespace
{

bool Lists(const ElementIds& ids, ElementId id)
{
    return std::ranges::find(ids, id) != ids.end();
}

const char* BrokenGeometry(const ElementData& data)
{
    if (!std::ranges::all_of(data.Points(), &Vector3d::IsValid) || !std::isfinite(data.SolidHeight()))
        return "every coordinate is finite";
    if (data.AsCurve() && !(data.AsCurve()->Length() > LENGTH_EPS))
        return "every curve has a length";
    if (data.kind == Kind::Instance && !data.Solid())
        return "every building element has a solid";
    return nullptr;
}

const char* BrokenTie(const Model& model, ElementId id, const ElementData& data)
{
    if (!std::ranges::all_of(data.References(), [&](ElementId named) { return model.Has(named); }))
        return "nothing names a missing element";
    if (data.hostId.IsValid())
    {
        const Curve& axis = *model.Data(data.hostId).AsCurve();
        if (!axis.Contains({data.Anchor().x, data.Anchor().y, axis.Start().z}))
            return "an opening lies in its wall";
    }
    const Relation* pRelation = data.Get<Relation>();
    if (!pRelation)
        return nullptr;
    if (!model.Has(pRelation->first) || !model.Has(pRelation->second))
        return "a relation has both of its elements";

    const ElementData& first = model.Data(pRelation->first);
    const ElementData& second = model.Data(pRelation->second);
    if (data.kind == Kind::Opening &&
        !(first.hostId == pRelation->second && Lists(first.openingIds, id) && Lists(second.openingIds, id)))
        return "an opening and its wall know each other";
    if (data.kind == Kind::Join && !(Lists(first.joinIds[static_cast<int>(pRelation->firstPosition)], id) &&
                                     Lists(second.joinIds[static_cast<int>(pRelation->secondPosition)], id)))
        return "joined elements know their join";
    return nullptr;
}

} // namespace

const char* BrokenInvariant(const Model& model)
{
    if (model.Doc()->IsInTransaction())
        return "no transaction stays open";
    for (const Element* pElement : model.Doc()->All())
        for (const char* pBroken :
             {BrokenGeometry(pElement->Data()), BrokenTie(model, pElement->Id(), pElement->Data())})
            if (pBroken)
                return pBroken;
    return nullptr;
}
