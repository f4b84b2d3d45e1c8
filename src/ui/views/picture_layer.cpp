#include "ui/views/picture_layer.h"

#include "core/main_system.h"

namespace plumtail {

PictureLayers LayersOfPost(const std::vector<PostLayer>& layers) {
  PictureLayers picture;
  for (const PostLayer& layer : layers) {
    const std::string& name = layer.SpriteName;
    picture.push_back({name,
                       MainSystem::Instance().SpritePicture(name.substr(0, name.find(':'))),
                       {layer.PositionX, layer.PositionY},
                       {layer.ScaleX, layer.ScaleY},
                       layer.Flip});
  }
  return picture;
}

std::vector<PostLayer> LayersForPost(const PictureLayers& layers) {
  std::vector<PostLayer> post;
  for (const PictureLayer& layer : layers) {
    post.push_back({.SpriteName = layer.name,
                    .ScaleX = layer.size.x,
                    .ScaleY = layer.size.y,
                    .PositionX = layer.position.x,
                    .PositionY = layer.position.y,
                    .Flip = layer.flip});
  }
  return post;
}

}  // namespace plumtail
