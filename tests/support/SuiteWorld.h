#pragma once
#include "support/DataWorld.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvel {

// A test fixture whose content is built once for the whole suite (the builder run is the slow
// part) and whose DataWorld, over that package, is fresh and started for every test.
// `Suite` provides `static TestContent Content()`.
template <typename Suite>
class SuiteWorld : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        _folder = std::make_unique<TempFolder>();
        _package = Suite::Content().Build(_folder->Path());
    }
    static void TearDownTestSuite() { _folder.reset(); }

    void SetUp() override
    {
        _world = std::make_unique<DataWorld>(_package);
        _world->Start();
    }

    DatabaseManager& Db() { return *_world->Database; }
    static const std::filesystem::path& Package() { return _package; }

    std::unique_ptr<DataWorld> _world;

private:
    static inline std::unique_ptr<TempFolder> _folder;
    static inline std::filesystem::path _package;
};

}
