#include "testkit/BundleFile.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace testkit {

void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& assets) {
    std::filesystem::create_directories(path.parent_path());
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    ASSERT_NE(z, nullptr) << "cannot write " << path;
    for (const auto& [name, text] : assets) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    if (zip_close(z) != 0) {
        ADD_FAILURE() << "cannot write " << path << ": " << zip_strerror(z);
        zip_discard(z);
    }
}

}  // namespace testkit
