/*
 * Hands out fixed texts: a string by its id, empty for an unknown id, and the address and version
 * that macros supply.
 */
#include "forms/templates/Resource.h"

std::string LoadResourceString(int id) {
    switch (id) {
        case IDS_ABOUTBOX:
            return "&About Morvane...";
        default:
            return {};
    }
}

const std::string& ContactAddress() {
    static const std::string address = MORVANE_CONTACT_ADDRESS;
    return address;
}

const std::string& ProgramVersion() {
    static const std::string version = MORVANE_VERSION;
    return version;
}
