// A wardrobe category, whose items are tried and worn on the pet.
#pragma once

#include "wardrobe/Catalogue.h"

namespace zib {

class DressingCatalogue : public Catalogue {
 public:
  DressingCatalogue(Wardrobe& wardrobe, Category category);

  // The pet wearing it: on its head, at its feet or whole, as suits the category.
  std::string Thumbnail(int index) const override;

 private:
  int ItemInit() const override;
  void Preview(int index) override;
  void EndPreview() override;
  void PutInPlace(int index) override;

  // Until the player has bought a collar, one without a price is a present.
  bool IsPresent(const Item& item) const override { return AwaitsFirstCollar() && !item.HasPrice(); }
  void OnFirstAcquisition(const Item& item) override;
  bool AwaitsFirstCollar() const;

  const Category category;
};

}  // namespace zib
