#pragma once

// A render context of a test's own, over the folders the test set up (TestFolders), so that no test
// shares the pictures, layouts or paragraphs another one left behind.

#include "Folders.h"
#include "RenderContext.h"
#include "TestFolders.h"

#include <memory>

inline std::shared_ptr<output::RenderContext> testContext()
{
    return std::make_shared<output::RenderContext>(testFolders());
}
