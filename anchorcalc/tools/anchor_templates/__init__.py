"""The builders of the anchor-works Word report's templates, one module per group of sections."""
