#pragma once

// X key codes as the Windows keyboard codes the key-code table speaks: virtual-key code, set-1 scan
// code and the extended bit, chosen by the key's physical place on a US keyboard (evdev code), not
// by the X keymap, so a French or German layout records the same keys.
namespace X11KeyMap
{

struct WindowsKey {
    int vk = 0;
    int scan = 0;
    bool extended = false;
};

// The X server's key code is the evdev code + 8.
constexpr int kEvdevOffset = 8;

// False for a key no table entry needs (media keys, keys of other layouts).
bool fromEvdev(int evdevCode, WindowsKey *key);

// Whether the virtual-key code is one of the two Alt keys.
bool isAlt(int vk);

} // namespace X11KeyMap
