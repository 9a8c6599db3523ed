#pragma once

// The X window properties of the desktop's conventions, read the same way by the
// window placement and by the tests' small X client: header only and on xcb
// alone, so that such a client can use it without the rest of the platform.

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

// The atom of that name (made on the server if it was not there yet).
inline xcb_atom_t AtomeX(xcb_connection_t *c, const char *nom)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom),
                                                       nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The 32-bit values of a window's property (windows, atoms, numbers); none when
// the property is missing or of another format.
inline std::vector<uint32_t> Valeurs32X(xcb_connection_t *c, xcb_window_t w, xcb_atom_t propriete, xcb_atom_t type)
{
    std::vector<uint32_t> v;
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, propriete, type, 0, 4096),
                                                         nullptr);
    if (r && r->format == 32) {
        const auto *d = static_cast<const uint32_t *>(xcb_get_property_value(r));
        v.assign(d, d + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    return v;
}

// The check window of a window manager of the desktop's conventions (it names
// itself), or none when no such manager runs.
inline xcb_window_t GestionnaireX(xcb_connection_t *c, xcb_window_t racine)
{
    const xcb_atom_t verification = AtomeX(c, "_NET_SUPPORTING_WM_CHECK");
    const std::vector<uint32_t> w = Valeurs32X(c, racine, verification, XCB_ATOM_WINDOW);
    return !w.empty() && Valeurs32X(c, w[0], verification, XCB_ATOM_WINDOW) == w ? w[0] : xcb_window_t(XCB_WINDOW_NONE);
}
