namespace vintoral {}
