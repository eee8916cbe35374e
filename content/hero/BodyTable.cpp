#include "content/hero/BodyTable.h"

#include "content/data/CatalogueData.h"
#include "content/hero/HeroLooks.h"

namespace content {

const std::vector<BodyBuild>& BodyBuilds() {
    static const std::vector<BodyBuild> builds = [] {
        std::vector<BodyBuild> list;
        for (const HeroRow& row : HeroRows())
            list.push_back({row.body, HeroLookOf(row.code).build});
        return list;
    }();
    return builds;
}

engine::Vector3 BuildOfBody(const std::string& codeBody) {
    for (const BodyBuild& body : BodyBuilds()) {
        if (body.codeBody == codeBody)
            return body.build;
    }
    return engine::Vector3(1, 1, 1);
}

std::vector<game::SetupItemBody> SetupForEveryBody(const std::string& bone,
                                                   const engine::Vector3& point,
                                                   const engine::Vector3& angle,
                                                   const engine::Vector3& scale, bool keepSize) {
    std::vector<game::SetupItemBody> records;
    for (const BodyBuild& body : BodyBuilds()) {
        // Under a scaled "Body" a point in 001's frame lands where 001's would on this build;
        // a model that keeps its size undoes the scale its bone inherits.
        const engine::Vector3 size = keepSize ? scale / body.build : scale;
        records.push_back({body.codeBody, bone, point, angle, size});
    }
    return records;
}

}  // namespace content
