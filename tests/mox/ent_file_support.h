// Drawing-file fixtures: a stream written field by field (header, entity
// blocks through the entities' own storing, layer records), so the reader
// tests name every value they rely on.
#pragma once

#include "mox/CMoxEntCircle.h"
#include "mox/CMoxEntLine.h"
#include "mox/CMoxEntManager.h"
#include "platform/archive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace enttest {

inline const std::int16_t kSolid[4] = {0, 1, 0, 0};

struct PnwFile {
    MoxEntHeader header{};
    std::vector<std::unique_ptr<CMoxEntity>> entities;
    std::vector<std::pair<std::string, std::string>> layers;  // full name, short name

    PnwFile()
    {
        header.scale = 1;
        header.paperCode = -1;
        header.fileVersion = 200;
    }

    CMoxEntity& line(ZxPoint2d a, ZxPoint2d b, const char* shortLayer = "")
    {
        entities.push_back(std::make_unique<CMoxEntLine>(1, kSolid, 0, 0, 0, "", a, b));
        return named(shortLayer);
    }
    CMoxEntity& circle(ZxPoint2d c, double r, const char* shortLayer = "")
    {
        entities.push_back(std::make_unique<CMoxEntCircle>(2, kSolid, 0, 0, 0, "", c, r));
        return named(shortLayer);
    }
    CMoxEntity& arc(ZxPoint2d c, ZxPoint2d s, ZxPoint2d e, const char* shortLayer = "")
    {
        entities.push_back(std::make_unique<CMoxEntArc>(3, kSolid, 0, 0, 0, "", c, s, e));
        return named(shortLayer);
    }

    // Writes the stream; `cut` >= 0 keeps only that many bytes of it.
    void write(const std::string& path, long cut = -1)
    {
        header.entityCount = static_cast<std::int32_t>(entities.size());
        header.layerCount = static_cast<std::uint8_t>(layers.size());
        {
            CFile f;
            ASSERT_TRUE(f.Open(path, CFile::modeCreate | CFile::modeWrite));
            CArchive ar(&f, CArchive::store);
            ar.Write(&header, sizeof header);
            for (auto& e : entities) e->Serialize(ar);
            for (const auto& [full, shortName] : layers) {
                char rec[288] = {};
                std::memcpy(rec, full.data(), std::min<std::size_t>(full.size(), 255));
                std::memcpy(rec + 256, shortName.data(), std::min<std::size_t>(shortName.size(), 15));
                ar.Write(rec, sizeof rec);
            }
            ar.Close();
            f.Close();
        }
        if (cut >= 0) std::filesystem::resize_file(path, static_cast<std::uintmax_t>(cut));
    }

private:
    CMoxEntity& named(const char* shortLayer)
    {
        CMoxEntity& e = *entities.back();
        std::memset(e.m_Ent.oldlayer, 0, sizeof e.m_Ent.oldlayer);
        std::memcpy(e.m_Ent.oldlayer, shortLayer, std::min(std::strlen(shortLayer), sizeof e.m_Ent.oldlayer));
        return e;
    }
};

}  // namespace enttest
