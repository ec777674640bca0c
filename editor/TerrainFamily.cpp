/*
 * Holds the six terrain families as one table, built once on first use, and answers lookups by
 * name and a comma-separated list of the names, both in table order.
 */
#include "TerrainFamily.h"

#include <QStringList>

const std::array<TTerrainFamily, 6>& TerrainFamilies()
{
    // Each entry gives its values in the struct's field order: name, pattern, top, then Body,
    // Dark, Light, TopColour, TopLight, Outline, Far, Near and Accent.
    static const std::array<TTerrainFamily, 6> families{{
        {"soil", TTerrainPattern::Strata, TTerrainTop::Grass, 0x8A5A32, 0x6B4226, 0xA3733F, 0x4FA83A, 0x86D05A,
         0x48301C, 0x8CC8E8, 0x6BAE5E, 0xFFFFFF},
        {"wood", TTerrainPattern::Planks, TTerrainTop::Plank, 0xA2692F, 0x7A4B1F, 0xC08645, 0xD39B58, 0xEDC187,
         0x4F2F18, 0x9CC79A, 0x4E8A45, 0x7A5535},
        {"rock", TTerrainPattern::Stones, TTerrainTop::Rim, 0x7E7A73, 0x5E5A55, 0x9D988F, 0xB9B3A8, 0x8DAA58,
         0x3F3C38, 0x9C9AAE, 0x7C7890, 0xF2F2F6},
        {"ice", TTerrainPattern::Streaks, TTerrainTop::Snow, 0xA6D6EE, 0x7FB6D8, 0xD2EEFA, 0xF4FAFF, 0xFFFFFF,
         0x4F88B0, 0xBFDDF0, 0x7DA6C4, 0xFFFFFF},
        {"metal", TTerrainPattern::Plates, TTerrainTop::Rivets, 0x6F7B87, 0x55606B, 0x8E9AA6, 0xB5C0CA, 0xE2E8EE,
         0x33393F, 0xA7B3C2, 0x7A8899, 0xF0B040},
        {"crystal", TTerrainPattern::Facets, TTerrainTop::Glow, 0x7A4EBF, 0x5A3797, 0xA27DE2, 0xD8C4FF, 0xF6F0FF,
         0x35205F, 0x8C78C8, 0xB08CE8, 0xFFF2A8},
    }};
    return families;
}

const TTerrainFamily* FindTerrainFamily(const QString& name)
{
    // A linear, case-sensitive search: "soil" is found, while "Soil" gives null.
    for (const TTerrainFamily& family : TerrainFamilies())
        if (name == QLatin1String(family.Name.data(), qsizetype(family.Name.size())))
            return &family;
    return nullptr;
}

QString TerrainFamilyNames()
{
    QStringList names;
    for (const TTerrainFamily& family : TerrainFamilies())
        names << QLatin1String(family.Name.data(), qsizetype(family.Name.size()));
    // The names are joined in table order with a comma and a space.
    return names.join(QStringLiteral(", "));
}
