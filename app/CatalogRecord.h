#pragma once

namespace velmora::app {

// Where a record of the catalogue reply holds what the client reads of it: 1-based field positions.
namespace CatalogRecord {
inline constexpr int kEntryId = 1;
inline constexpr int kProductName = 4;
inline constexpr int kProductNumber = 5;
inline constexpr int kCategory = 6;
inline constexpr int kDescription = 8;
inline constexpr int kPicturePath = 13;
inline constexpr int kPrice = 17;
inline constexpr int kDownloadUrl = 19;
inline constexpr int kProgramFile = 20;
inline constexpr int kProgramArgs = 21;
inline constexpr int kProductTime = 22;
} // namespace CatalogRecord

} // namespace velmora::app
