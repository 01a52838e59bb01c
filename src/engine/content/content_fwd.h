#pragma once
// Light declarations for headers of components and assets that describe their
// authored fields. Include "engine/content/type_builder.h" in the .cpp file
// that defines Describe.
//
//   class Spawner : public Engine::Component {
//   public:
//       static void Describe(Engine::Content::TypeBuilder<Spawner>& type);
//   private:
//       Engine::TemplateRef enemyTemplate;
//   };

#include <memory>

namespace Engine {
class DataAsset;
class Template;
// A loaded object template; shared by every field that names it.
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Engine::Content {
template <class T>
class TypeBuilder;
template <class E>
class EnumNames;
class Registry;
}  // namespace Engine::Content
