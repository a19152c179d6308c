#pragma once
// The facts the course catalogue is checked against, gathered from the shipped tables.
#include "progress/CourseCatalogueValidator.h"

namespace hm::cli {

CatalogueFacts GatherCatalogueFacts();

}  // namespace hm::cli
