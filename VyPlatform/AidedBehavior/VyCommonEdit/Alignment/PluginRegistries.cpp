#include "Alignment/PreProcessing.h"
#include "Support/Guards.h"
#include "Support/Unloading.h"
#include "VyCommonEdit/AlignmentPlugins.h"

#include <algorithm>
#include <utility>

namespace vy
{
namespace
{

/// What a registry warns of when it meets an empty plug-in.
struct EmptyPluginWarnings
{
    const wchar_t* argument;
    const wchar_t* entryWhileAdding;
    const wchar_t* entry;
};

/// An ordered list of plug-ins with distinct names.
template <class Interface, class Plugin>
class PluginRegistry : public Interface
{
public:
    bool Add(kort::OwnerPtr<Plugin> opPlugin) override { return Insert(m_plugins.end(), std::move(opPlugin)); }
    bool AddHead(kort::OwnerPtr<Plugin> opPlugin) override { return Insert(m_plugins.begin(), std::move(opPlugin)); }

    bool Remove(const std::wstring& name) override
    {
        const auto found = Find(name, m_warnings.entry);
        if (found == m_plugins.end())
            return false;
        // One that is being asked, or may be asked later in the same round, lives until the round is over.
        if (m_askingCount > 0)
            m_removed.push_back(std::move(*found));
        m_plugins.erase(found);
        return true;
    }

    /// The plug-ins may still call the add-in as they go.
    void DropAll() { const Plugins plugins = std::exchange(m_plugins, {}); }

protected:
    explicit PluginRegistry(const EmptyPluginWarnings& warnings) : m_warnings(warnings) {}

    /// Asks each plug-in in turn, up to the first that says no. A plug-in may add and remove plug-ins as it is asked,
    /// itself among them: the round asks those that were there when it began and have not been removed since.
    template <class Ask>
    bool AllAgree(const Ask& ask) const
    {
        std::vector<Plugin*> round;
        round.reserve(m_plugins.size());
        for (const auto& opPlugin : m_plugins)
            round.push_back(opPlugin.get());
        const Asking asking(*this);
        return std::ranges::all_of(round, [&](Plugin* pPlugin) {
            if (std::ranges::any_of(m_removed, [&](const auto& opRemoved) { return opRemoved.get() == pPlugin; }))
                return true;
            VY_CHECK(pPlugin, m_warnings.entry, true);
            return ask(*pPlugin);
        });
    }

    template <class Tell>
    void TellAll(const Tell& tell) const
    {
        AllAgree([&](Plugin& plugin) {
            tell(plugin);
            return true;
        });
    }

private:
    using Plugins = std::vector<kort::OwnerPtr<Plugin>>;

    /// A round, from its start to its end, however it ends: a plug-in that throws leaves none open.
    class Asking
    {
    public:
        explicit Asking(const PluginRegistry& registry) : m_registry(registry) { ++m_registry.m_askingCount; }
        Asking(const Asking&) = delete;
        Asking& operator=(const Asking&) = delete;
        ~Asking()
        {
            if (--m_registry.m_askingCount > 0)
                return;
            // They may still call the add-in as they go.
            const Plugins removed = std::exchange(m_registry.m_removed, {});
        }

    private:
        const PluginRegistry& m_registry;
    };

    typename Plugins::iterator Find(const std::wstring& name, const wchar_t* emptyWarning)
    {
        return std::ranges::find_if(m_plugins, [&](const auto& opPlugin) {
            return VY_EXPECT(opPlugin, emptyWarning) && opPlugin->GetName() == name;
        });
    }

    bool Insert(typename Plugins::iterator place, kort::OwnerPtr<Plugin> opPlugin)
    {
        VY_CHECK(opPlugin, m_warnings.argument, false);
        if (Find(opPlugin->GetName(), m_warnings.entryWhileAdding) != m_plugins.end())
            return false;
        m_plugins.insert(place, std::move(opPlugin));
        return true;
    }

    EmptyPluginWarnings m_warnings;
    Plugins m_plugins;
    mutable int m_askingCount = 0;
    /// What was removed while plug-ins were being asked.
    mutable Plugins m_removed;
};

class AlignmentConditionValidatorsManager final
    : public PluginRegistry<IAlignmentConditionValidatorsManager, IAlignmentCondationValidator>
{
public:
    AlignmentConditionValidatorsManager()
        : PluginRegistry({L"oValiditor为空", L"IAlignmentCondationValidator为空", L"IAlignmentCondationValidator 为空"})
    {
    }

    bool Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences) override
    {
        VY_CHECK(pCurrentView, L"pCurrentView 为空", false);
        return AllAgree([&](auto& validator) { return validator.Validate(pCurrentView, pickedNodeReferences); });
    }
};

class AlignmentPreProcessManager final : public PluginRegistry<IAlignmentPreProcessManager, IAlignmentPreProcessor>
{
public:
    AlignmentPreProcessManager()
        : PluginRegistry({L"oProcessor为空", L"IAlignmentPreProcessor为空", L"IAlignmentPreProcessor为空"})
    {
    }

    void ClearPreProcessorCache() override
    {
        TellAll([](auto& processor) { processor.ClearCache(); });
    }

    void Process(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference*& pSource,
                 kort::IGraphicsNodeReference*& pTarget) override
    {
        if (CanPreProcess(pCurrentView, pSource, pTarget))
            TellAll([&](auto& processor) { processor.Process(pCurrentView, pSource, pTarget); });
    }
};

} // namespace

IAlignmentConditionValidatorsManager* IAlignmentConditionValidatorsManager::Get()
{
    static auto* const s_pManager =
        KeepUntilUnload(new AlignmentConditionValidatorsManager, &AlignmentConditionValidatorsManager::DropAll);
    return s_pManager;
}

IAlignmentPreProcessManager* IAlignmentPreProcessManager::Get()
{
    static auto* const s_pManager =
        KeepUntilUnload(new AlignmentPreProcessManager, &AlignmentPreProcessManager::DropAll);
    return s_pManager;
}

} // namespace vy
