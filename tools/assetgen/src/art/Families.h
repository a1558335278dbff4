#pragma once
// The picture families drawn by code rather than by the manifest: they are
// many pictures from one rule (a fruit table row, a number, a finger count,
// a link-the-dots model).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "art/ArtManifest.h"
#include "art/PictureJob.h"
#include "picture/Svg.h"

namespace assetgen {

// Catalogue id of fruit/picture `id`'s small picture (the fruit table's
// `pic`, the cards and the chess pieces) and of its large picture.
constexpr long kSmallPictureBase = 30100000;
constexpr long kLargePictureBase = 30200000;

// Small (192 px) and large (384 px) sticker pictures of every fruit row.
std::vector<PictureJob> FruitPictureJobs(const nlohmann::ordered_json& fruitTable, const ArtManifest& art);

// "number/1" ... "number/10": a bright tile with the numeral and as many dots.
std::vector<PictureJob> NumberPictureJobs(const ArtManifest& art, const SvgLibrary& svg);

// "finger/1" ... "finger/5": a hand showing that many fingers.
std::vector<PictureJob> FingerPictureJobs(const SvgLibrary& svg);

// The link-the-dots pictures named by the model file, their outline drawn
// through the model's own points.
std::vector<PictureJob> LinkPictureJobs(const nlohmann::ordered_json& models, const SvgLibrary& svg);

}  // namespace assetgen
