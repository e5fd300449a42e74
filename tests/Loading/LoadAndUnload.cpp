// Loads and unloads the add-in as a host does. It is a program of its own, since one that links the add-in can never be
// rid of it.
#include "headless/Host/Host.h"
#include "kort/PickActions.h"
#include "vy/CommonPick.h"

#include <cstdlib>
#include <dlfcn.h>
#include <iostream>

namespace
{

void Require(bool holds, const char* expectation)
{
    if (holds)
        return;
    std::cerr << "FAILED: " << expectation << '\n';
    std::exit(EXIT_FAILURE);
}

void Call(void* pLibrary, const char* name)
{
    void* pFunction = dlsym(pLibrary, name);
    Require(pFunction, "the entry point is found by its plain name");
    reinterpret_cast<void (*)()>(pFunction)();
}

/// A door in a wall. A click in its middle takes the door only while the add-in's pick post-processor is registered.
struct Scene
{
    bool ClickTakesDoor()
    {
        vy::VyCommonPickPostEventHandler postProcessing;
        kort::PickNodeReferenceOption option;
        option.SetPostEventHandler(&postProcessing);
        kort::NodeReferences picked;
        bool isPickEnded = false;
        host.Start(kort::IPickNodeReferenceAction::Create({.pReferences = &picked, .pIsPickEnded = &isPickEnded},
                                                          nullptr, option));
        host.Click({2000, 0});
        Require(picked.size() == 1, "the click picks something");
        return picked.front()->GetElementId() == doorId;
    }

    headless::Model model;
    kort::ElementId doorId = model.AddDoor(model.AddWall({0, 0}, {6000, 0}), 2000);
    headless::Host host{model};
};

void LoadAndUnload(const char* path, Scene& scene, bool isToCleanUp)
{
    auto& kept = scene.host.Settings().modulesKeptUntilExit;
    kept.clear();
    if (!isToCleanUp)
        kept.insert(kort::Guid::Parse(L"{4C63EA25-A4AB-46F5-AB39-FA8F76824D05}"));

    void* pLibrary = dlopen(path, RTLD_NOW);
    Require(pLibrary, dlerror());
    Require(!scene.ClickTakesDoor(), "loading alone registers nothing");
    Call(pLibrary, "InitializeAddin");
    Require(scene.ClickTakesDoor(), "the initialised add-in takes part in picks");
    Call(pLibrary, "UnInitializeAddin");
    Require(scene.ClickTakesDoor() != isToCleanUp, "the add-in cleans up if, and only if, it is told to");

    Require(dlclose(pLibrary) == 0, "the library is closed");
    Require(!dlopen(path, RTLD_NOW | RTLD_NOLOAD), "the library is gone");
    Require(!scene.ClickTakesDoor(), "a pick runs without the library");
}

} // namespace

int main(int argc, char* argv[])
{
    Require(argc == 2, "the one argument is the path of the library");
    Scene scene;
    for (const bool isToCleanUp : {true, false, false, true})
        LoadAndUnload(argv[1], scene, isToCleanUp);
    Require(headless::Messages::Get().debug.empty(), "nothing was warned of");
}
