/*
 * Initialises the add-in, breaks a 6000 long wall at 2000 in a headless host, undoes that, and
 * exits with 0 only after counting two walls and then one.
 */
#include <VyCommonEdit/ActionBreak.h>
#include <VyCommonEdit/Addin.h>
#include <headless/Host/Host.h>

#include <iostream>

int main()
{
    InitializeAddin();

    headless::Model model;
    model.AddWall({0, 0}, {6000, 0});

    headless::Host host(model);
    host.Start<vy::ActionBreak>();
    host.Click({2000, 0});
    const std::size_t pieces = model.Walls().size(); // 2
    host.Press(kort::Key::Escape);
    host.Undo();

    UnInitializeAddin();

    std::cout << "The wall was broken into " << pieces << " pieces, and undone.\n";
    return pieces == 2 && model.Walls().size() == 1 ? 0 : 1;
}
